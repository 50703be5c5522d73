# The worked examples of the tax edition's monthly statements at 10 and 8 percent, month by month:
# - January: sales 1,000,000, purchases 600,000, closing inventory 100,000 and expenses 200,000 give
#   the subtotals 600,000 (4), 500,000 (6 and 7), 200,000 (32), 300,000 (33) and 300,000 (43); the
#   openings 100.5 and 101.5 show 100 and 102; the owner rows ignore their openings of 5,000;
# - February: sales of 1,100 (standard) and 1,080 (reduced) add 1,000 each and 100 and 80 of output
#   tax; 1,080 of supplies at the reduced rate count 1,000 and 80 of input tax; a tax (770) stays
#   gross; an entry on 830 on both sides, reduced debit and standard credit, leaves 182 on line 14 and
#   -182 on 仮払消費税; one on 710 on both sides leaves 0; a row of no account with a bad date is passed by;
# - March: closing inventory of 200,000 on March 31 raises line 5 and line 7 and lowers line 6;
# - April: a sale of 10,800 counts 9,818, 10,000 and 10,800 by its class; the allowance reversal
#   (1030) is gross and has no tax part; other income raises line 37 and 専従者給与 line 42;
# - May: taxed expenses add 100 and 80 to 仮払消費税, a sales return takes 100 off 仮受消費税 and a
#   purchase return 100 off 仮払消費税;
# - June: a taxed side on cash counts gross with no tax part; a credit of 50,000 to 仮受消費税 and a
#   debit of 20,000 (classed 課税) count on it directly, as does a taxed debit of 11,000 to 仮払消費税;
# - July: a building nets 1,100 to 1,000 and, half of it sold for 550, falls to 500, the sale taking
#   50 off 仮払消費税; a building fitting nets 1,080 at the reduced rate to 1,000; tools posted on both
#   sides, standard debit and unclassed credit, fall by 100;
# - December: a sale on the code text "0700" is no sale: it reaches no line and no tax account, so the
#   sheet is 1,100 apart, the cash it raised.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
echo -- month 1
click Form32.Command1
echo line 1
show Form32.MSFlexGrid1(1,3)
echo line 2
show Form32.MSFlexGrid1(2,3)
echo line 3
show Form32.MSFlexGrid1(3,3)
echo line 4
show Form32.MSFlexGrid1(4,3)
echo line 5
show Form32.MSFlexGrid1(5,3)
echo line 6
show Form32.MSFlexGrid1(6,3)
echo line 7
show Form32.MSFlexGrid1(7,3)
echo line 32
show Form32.MSFlexGrid1(32,3)
echo line 33
show Form32.MSFlexGrid1(33,3)
echo line 37
show Form32.MSFlexGrid1(37,3)
echo line 42
show Form32.MSFlexGrid1(42,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command2
echo asset 1
show Form33.MSFlexGrid1(1,3)
echo asset 2
show Form33.MSFlexGrid1(2,3)
echo asset 3
show Form33.MSFlexGrid1(3,3)
echo asset 24
show Form33.MSFlexGrid1(24,3)
echo right 1
show Form33.MSFlexGrid1(1,7)
echo right 22
show Form33.MSFlexGrid1(22,7)
echo right 24
show Form33.MSFlexGrid1(24,7)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 2
click Form32.Command2
echo line 1
show Form32.MSFlexGrid1(1,3)
echo line 2
show Form32.MSFlexGrid1(2,3)
echo line 8
show Form32.MSFlexGrid1(8,3)
echo line 14
show Form32.MSFlexGrid1(14,3)
echo line 17
show Form32.MSFlexGrid1(17,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command3
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo right 7
show Form33.MSFlexGrid1(7,7)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 3
click Form32.Command3
echo line 5
show Form32.MSFlexGrid1(5,3)
echo line 6
show Form32.MSFlexGrid1(6,3)
echo line 7
show Form32.MSFlexGrid1(7,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
echo -- month 4
click Form32.Command4
echo line 1
show Form32.MSFlexGrid1(1,3)
echo line 34
show Form32.MSFlexGrid1(34,3)
echo line 35
show Form32.MSFlexGrid1(35,3)
echo line 37
show Form32.MSFlexGrid1(37,3)
echo line 38
show Form32.MSFlexGrid1(38,3)
echo line 42
show Form32.MSFlexGrid1(42,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command5
echo right 7
show Form33.MSFlexGrid1(7,7)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 5
click Form32.Command5
echo line 1
show Form32.MSFlexGrid1(1,3)
click Form32.Command13
click Form33.Command6
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo right 7
show Form33.MSFlexGrid1(7,7)
click Form33.Command15
echo -- month 6
click Form32.Command6
click Form32.Command13
click Form33.Command7
echo asset 1
show Form33.MSFlexGrid1(1,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo right 7
show Form33.MSFlexGrid1(7,7)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 7
click Form32.Command7
click Form32.Command13
click Form33.Command8
echo asset 11
show Form33.MSFlexGrid1(11,3)
echo asset 12
show Form33.MSFlexGrid1(12,3)
echo asset 15
show Form33.MSFlexGrid1(15,3)
echo asset 17
show Form33.MSFlexGrid1(17,3)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 11
click Form32.Command11
echo line 1
show Form32.MSFlexGrid1(1,3)
click Form32.Command13
click Form33.Command12
echo asset 1
show Form33.MSFlexGrid1(1,3)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 12
click Form32.Command12
echo line 1
show Form32.MSFlexGrid1(1,3)
click Form32.Command13
click Form33.Command13
echo asset 1
show Form33.MSFlexGrid1(1,3)
echo asset 25
show Form33.MSFlexGrid1(25,3)
echo right 25
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
show messages
