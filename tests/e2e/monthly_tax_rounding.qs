# Every running sum of the monthly statements is rounded after each entry, halves to even, and a
# side's tax part is its gross amount less its net sum. Month by month (each month's entries on
# accounts of their own):
# - at 10 percent: two standard-rate sales of 105 give 190 on line 1 and a single 210 gives 191 (line
#   35); the same as expenses (860, 850), so 仮受消費税 and 仮払消費税 each take 20 + 19; two 5-yen
#   expenses give 10 (780) and no tax; three 1,050 on a machine (220) give 2,865 and 285 of tax;
# - at 20 percent: sales of 6 then 3 give 8 (1050), 3 then 6 give 7 (1100, a credit on a debit line);
#   expenses of 3 then 6 (880) leave a tax of 2 (net 2.5 to 2, then 7), 6 then 3 (900) a tax of 1
#   (net 5, then 7.5 to 8): the half-yen nets decide the tax, so each sheet still balances;
# - at 100 percent: three debits of 1 on a vehicle (230) net 0 and leave 3 of tax; a debit of 3 (240)
#   nets 2, one of 5 (270) nets 2;
# - at 8 percent: two debits of 100 on a building fitting (210) net 93, then 186; the tax is 14.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
echo -- month 1
click Form32.Command1
echo line 1
show Form32.MSFlexGrid1(1,3)
echo line 35
show Form32.MSFlexGrid1(35,3)
click Form32.Command13
click Form33.Command2
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo right 7
show Form33.MSFlexGrid1(7,7)
click Form33.Command15
echo -- month 2
click Form32.Command2
echo line 17
show Form32.MSFlexGrid1(17,3)
echo line 16
show Form32.MSFlexGrid1(16,3)
click Form32.Command13
click Form33.Command3
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo right 7
show Form33.MSFlexGrid1(7,7)
click Form33.Command15
echo -- month 3
click Form32.Command3
echo line 9
show Form32.MSFlexGrid1(9,3)
click Form32.Command13
click Form33.Command4
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 10
click Form32.Command10
click Form32.Command13
click Form33.Command11
echo asset 13
show Form33.MSFlexGrid1(13,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 11
click Form32.Command11
click Form32.Command13
click Form33.Command12
echo asset 13
show Form33.MSFlexGrid1(13,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command13
click Form33.Command1
echo -- the rates become 20 and 4 percent
type Form19.Text1 20
click Form19.Command2
type Form19.Text2 4
click Form19.Command7
click Form19.Command6
click Form29.Command2
echo -- month 4
click Form32.Command4
echo line 36
show Form32.MSFlexGrid1(36,3)
echo line 41
show Form32.MSFlexGrid1(41,3)
click Form32.Command13
click Form33.Command5
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 5
click Form32.Command5
click Form32.Command13
click Form33.Command6
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 6
click Form32.Command6
click Form32.Command13
click Form33.Command7
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command13
click Form33.Command1
echo -- the rates become 100 and 4 percent
type Form19.Text1 100
click Form19.Command2
type Form19.Text2 4
click Form19.Command7
click Form19.Command6
click Form29.Command2
echo -- month 6
click Form32.Command6
click Form32.Command13
click Form33.Command7
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 7
click Form32.Command7
click Form32.Command13
click Form33.Command8
echo asset 14
show Form33.MSFlexGrid1(14,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 8
click Form32.Command8
click Form32.Command13
click Form33.Command9
echo asset 15
show Form33.MSFlexGrid1(15,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 9
click Form32.Command9
click Form32.Command13
click Form33.Command10
echo asset 18
show Form33.MSFlexGrid1(18,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
click Form32.Command13
click Form33.Command1
echo -- the rates become 8 and 4 percent
type Form19.Text1 8
click Form19.Command2
type Form19.Text2 4
click Form19.Command7
click Form19.Command6
click Form29.Command2
echo -- month 9
click Form32.Command9
click Form32.Command13
click Form33.Command10
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
echo -- month 10
click Form32.Command10
click Form32.Command13
click Form33.Command11
echo asset 12
show Form33.MSFlexGrid1(12,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
click Form33.Command15
show messages
