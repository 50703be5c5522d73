# The tax split on every month, at 10 and 8 percent: an entry of 1,100 each month on a line that nets
# tax (800 debited, 850 credited, 700 credited) and on two gross lines (840 debited, 1030 credited).
# In January to June the line's own side carries 課税, 軽課税, 非課税, 免税, 不課税 and no class, the
# other side 不課税; in July to December the classes change places. Only the line's own side counts:
# 課税 nets 1,000, 軽課税 1,019, everything else 1,100; the gross lines count 1,100 whatever the class.
# Then the standard rate becomes 8 and the reduced rate 10: the next press nets 1,019 and 1,000.
click Form1.Option2
click Form1.Command1
click Form18.Command2
click Form19.Command6
click Form29.Command3
click Form34.Command1
click Form34.Command2
click Form34.Command3
click Form34.Command4
click Form34.Command5
click Form35.Command1
click Form35.Command2
click Form35.Command3
click Form35.Command4
click Form35.Command7
show messages
show Form34.MSFlexGrid1(1)
show Form34.MSFlexGrid1(11)
show Form34.MSFlexGrid1(15)
show Form34.MSFlexGrid1(16)
show Form34.MSFlexGrid1(34)
show Form35.MSFlexGrid1(1)
show Form35.MSFlexGrid1(11)
show Form35.MSFlexGrid1(15)
show Form35.MSFlexGrid1(16)
show Form35.MSFlexGrid1(34)
echo -- the rates exchanged in the menu: 8 and 10
click Form35.Command5
type Form19.Text1 8
click Form19.Command2
type Form19.Text2 10
click Form19.Command7
click Form19.Command6
click Form29.Command3
click Form34.Command1
show messages
show Form34.MSFlexGrid1(1)
show Form34.MSFlexGrid1(11)
show Form34.MSFlexGrid1(16)
