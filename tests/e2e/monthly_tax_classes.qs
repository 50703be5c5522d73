# The class of a side by the kind of account, at 10 and 8 percent: month k adds, for the k-th class
# text (課税, 軽課税, 非課税, 免税, 不課税, empty, 課税 with a trailing blank), one side of 10,800 on each
# account below against cash, so each month's figures grow by what that class counts:
# - split lines net (課税 at 10 percent: 9,818; 軽課税 at 8: 10,000) on sales (700), other income
#   (1040) and expenses alike (780 and 830), their tax going to 仮受消費税 for 700 and 1040 and to
#   仮払消費税 for the expenses; the fixed assets (200) and the named assets (270) net the same way;
# - gross whatever the class: opening inventory (710), taxes (770), the allowance reversal (1030),
#   land (250) and cash; a side on 260 or 460 counts on it directly, gross, and has no tax part;
# - every other class text, the empty one and 課税 with a blank included, counts gross.
# Every month's sheet balances.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command2
echo -- month 1, the sides of this month classed "課税"
click Form32.Command1
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command2
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 2, the sides of this month classed "軽課税"
click Form32.Command2
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command3
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 3, the sides of this month classed "非課税"
click Form32.Command3
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command4
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 4, the sides of this month classed "免税"
click Form32.Command4
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command5
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 5, the sides of this month classed "不課税"
click Form32.Command5
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command6
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 6, the sides of this month classed ""
click Form32.Command6
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command7
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
echo -- month 7, the sides of this month classed "課税 "
click Form32.Command7
echo line 1 700
show Form32.MSFlexGrid1(1,3)
echo line 2 710
show Form32.MSFlexGrid1(2,3)
echo line 8 770
show Form32.MSFlexGrid1(8,3)
echo line 9 780
show Form32.MSFlexGrid1(9,3)
echo line 14 830
show Form32.MSFlexGrid1(14,3)
echo line 34 1030
show Form32.MSFlexGrid1(34,3)
echo line 35 1040
show Form32.MSFlexGrid1(35,3)
echo line 43
show Form32.MSFlexGrid1(43,3)
click Form32.Command13
click Form33.Command8
echo asset 1 100
show Form33.MSFlexGrid1(1,3)
echo asset 11 200
show Form33.MSFlexGrid1(11,3)
echo asset 16 250
show Form33.MSFlexGrid1(16,3)
echo asset 17 260
show Form33.MSFlexGrid1(17,3)
echo asset 18 270
show Form33.MSFlexGrid1(18,3)
echo asset 25 合計
show Form33.MSFlexGrid1(25,3)
echo right 7 460
show Form33.MSFlexGrid1(7,7)
echo right 24 630
show Form33.MSFlexGrid1(24,7)
echo right 25 合計
show Form33.MSFlexGrid1(25,7)
click Form33.Command15
show messages
